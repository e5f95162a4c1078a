#pragma once

#include "views/widgets/EditableNSTextField.h"

namespace pelidor {

class MainQueue;

/// The field of an outline's last row under a tag or framework, into which a new element name is
/// typed. When an edit ends with a text that is not blank once trimmed, it reports the text as
/// typed and empties itself; a blank text stays and is not reported.
class AddRowField final : public EditableNSTextField {
    Q_OBJECT

public:
    explicit AddRowField(QWidget* parent = nullptr);

    /// Takes the keyboard focus `seconds` later on `mainQueue`, if the field still exists and is
    /// shown then (a reload in between drops it: then nothing happens).
    void focusLater(MainQueue& mainQueue, double seconds);

signals:
    void entered(const QString& text);

private:
    void editingEnded();
};

} // namespace pelidor
