let s = "é€😀"
