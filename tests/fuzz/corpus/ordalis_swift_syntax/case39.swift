protocol P: AnyObject where Self: Q { associatedtype T: Hashable; subscript(i: Int) -> T { get } }
