import Foundation
struct JSON<Element> {
    enum Error: Swift.Error { case bad }
    var last: Error?
    func map<O: Sequence>(_ o: O) -> O.Element where O.Element == Element { fatalError() }
}
extension JSON.Error { var code: Int { 0 } }
actor Store { let db: Foundation.URL; func run(q: Query) { Swift.print(T.self) } }
