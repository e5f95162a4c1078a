class {
func f( {
let = 
