let s = """
  \(value) #if
  """
let r = #"raw \#(x)"#
