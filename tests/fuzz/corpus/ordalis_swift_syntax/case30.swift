struct S {
  let a: Int // note
}
