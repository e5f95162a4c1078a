class C {
#if DEBUG // d
  var a = 1
#elseif os(iOS)
  func g() {}
#else
  let s = "#if"
#endif
}
