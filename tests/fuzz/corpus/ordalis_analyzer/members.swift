class Car { let service: Service // main
  @Published var state: State
  init(handler: Handler) {}
  typealias Cache = Dictionary<Key, Item>
}