let v = Foo<Bar>.shared.clear()
let w = Cache<Key>.make(x: 1) { $0 }
