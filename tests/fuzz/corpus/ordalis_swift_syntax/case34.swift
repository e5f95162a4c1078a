/* /* nested */ */ // line
func f() {}
