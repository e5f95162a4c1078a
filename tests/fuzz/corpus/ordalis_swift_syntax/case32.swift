f(())
g(a: (), b)
completion?(.success(()))
