let f: @Sendable @MainActor (inout Int) async throws -> ()
let m: P.Protocol
var o: Int??
