extension Array where Element == Item { func total(of key: Key) -> Int }
extension Outer.Inner: P {}
extension A.B.C {}