class A: B {}
enum E {
 case a(Int)
}