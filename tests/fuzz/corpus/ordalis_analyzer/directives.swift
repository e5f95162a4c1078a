class A {
#if os(iOS)
  struct B: P {}
#else
  struct C: Q {}
#endif
}