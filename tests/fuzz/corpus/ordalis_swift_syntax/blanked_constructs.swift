struct S {
#if DEBUG
    #error("no // /* \" )")
    #warning("careful")
#endif
    nonisolated(unsafe) var n: N?
    typealias H = (_: Node, _: Int) -> Void
    func f(at l: Loc = #_sourceLocation, i: Int = #line) async throws(E) -> Data {
        switch x {
        case .a: g(); @MainActor func h() {}
        @unknown default: break
        }
        if let v = try await load() { use(v) }
        let t = (() throws -> T).self
    }
}
