#pragma once

#include <ordalis/model/CodeEntity.h>
#include <ordalis/model/Location.h>
#include <ordalis/model/Node.h>

namespace pelidor {

/// The demo project, made anew on every call: one group "App" (identifier "1") holding the
/// source files "ViewController.swift" ("2"), "Service.swift" ("3") and "Repository.swift"
/// ("4"); no module node.
ordalis::NodeList demoProjectStructure();

/// The six demo entities of those files in their fixed order, each dependency at `location`.
ordalis::CodeEntityList demoEntities(const ordalis::Location& location);

} // namespace pelidor
