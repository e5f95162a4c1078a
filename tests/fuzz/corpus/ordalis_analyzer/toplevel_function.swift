func main(args: [String]) {}
class A { func run<T: Codable>(_ x: inout T) throws -> [T] { Foo<Bar>.make() } }