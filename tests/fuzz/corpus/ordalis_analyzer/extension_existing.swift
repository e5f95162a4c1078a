class Foo {}
class Baz {}
extension Foo: Bar {}