public final class A {}
open class B {}
struct C { public struct D {} }
extension E { public struct F {} }