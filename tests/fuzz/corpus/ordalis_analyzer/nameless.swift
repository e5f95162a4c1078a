class : B {}
enum { case a(Foo) }
extension {}