enum E { case a(Int) /* x */, b(
  // c
  String) }