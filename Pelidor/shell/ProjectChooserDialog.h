#pragma once

#include "workflow/open/OpenPanel.h"
#include "workflow/open/OpenPanelResponse.h"

#include <QDialog>
#include <QString>

#include <functional>

class QDialogButtonBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListView;

namespace pelidor {

class SelectionViewController;

/// The open dialog for projects on Linux, where ".xcodeproj" and ".xcworkspace" are folders:
/// a folder list whose entries the delegate classifies (chosen, entered or neither), the target
/// pop-up below it, and OK/Cancel. Window-modal; `finished` reports the response. Main thread.
class ProjectChooserDialog final : public QDialog, public OpenPanel {
    Q_OBJECT

public:
    explicit ProjectChooserDialog(QWidget* parent = nullptr, QString startFolder = QString());
    ~ProjectChooserDialog() override;

    void configure(const OpenPanelConfiguration& configuration) override;
    void setAccessory(SelectionService& service) override;
    void setDelegate(OpenPanelDelegate* delegate) override;

    /// What a double click or Enter does with `path`: a choosable entry becomes the choice and
    /// closes the dialog with OK, an enterable folder is shown, anything else is ignored.
    void activate(const QString& path);
    /// Highlights `path` (empty: nothing) and tells the delegate.
    void highlight(const QString& path);
    /// Shows the contents of `folder`.
    void enterFolder(const QString& folder);

    QString currentFolder() const;
    /// The chosen entry, once the dialog was accepted with one.
    QString chosenPath() const { return m_chosenPath; }
    static OpenPanelResponse responseOf(int result) {
        return result == QDialog::Accepted ? OpenPanelResponse::ok : OpenPanelResponse::cancel;
    }

    QListView& entryList() { return *m_entryList; }
    QFileSystemModel& model() { return *m_model; }
    SelectionViewController* accessory() { return m_accessory; }

private:
    OpenPanelEntryKind kindOf(const QString& path) const;
    void updateOkButton();

    OpenPanelDelegate* m_delegate = nullptr;
    QFileSystemModel* m_model;
    QLabel* m_message;
    QLineEdit* m_location;
    QListView* m_entryList;
    QDialogButtonBox* m_buttons;
    SelectionViewController* m_accessory = nullptr;
    QString m_highlighted;
    QString m_chosenPath;
};

} // namespace pelidor
