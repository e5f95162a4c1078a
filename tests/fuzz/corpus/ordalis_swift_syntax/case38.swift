enum E: String { case a = "x", b; indirect case c(E, x: [Int] = []) }
