class élève: Base {}
struct   S {}