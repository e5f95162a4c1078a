@available(iOS 13, *) @objc public final class A: NSObject, @unchecked Sendable {}
