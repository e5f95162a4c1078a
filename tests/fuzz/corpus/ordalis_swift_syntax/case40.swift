extension Array where Element == Int { func sum<T: Numeric>(_ x: T...) rethrows -> T? { nil } }
