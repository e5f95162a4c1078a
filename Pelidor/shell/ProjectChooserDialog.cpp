/*
 * Runs a folder list and an OK button off one highlighted path, which the delegate classifies
 * afresh whenever a decision depends on it. Moving the current row stores the path, reports it to
 * the delegate and re-evaluates OK; activating a row either accepts it or descends into it. Until
 * a delegate is set every path counts as unavailable, so nothing can be chosen or entered by
 * activation. The chosen path is written just before accepting, and cancelling leaves it
 * untouched.
 */
#include "shell/ProjectChooserDialog.h"

#include "shell/SelectionViewController.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelidor {

ProjectChooserDialog::ProjectChooserDialog(QWidget* parent, QString startFolder)
    : QDialog(parent)
    , m_model(new QFileSystemModel(this))
    , m_message(new QLabel(this))
    , m_location(new QLineEdit(this))
    , m_entryList(new QListView(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setWindowModality(Qt::WindowModal);
    // Plain text keeps a message containing markup from being rendered as rich text.
    m_message->setTextFormat(Qt::PlainText);
    m_model->setFilter(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::AllDirs);
    m_model->setReadOnly(true);
    m_entryList->setModel(m_model);
    m_location->setReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_message);
    layout->addWidget(m_location);
    layout->addWidget(m_entryList, 1);
    layout->addWidget(m_buttons);
    resize(640, 480);

    connect(m_entryList, &QListView::activated, this,
            [this](const QModelIndex& index) { activate(m_model->filePath(index)); });
    // Must follow setModel, which gives the view a new selection model; a connection made earlier
    // would watch the old one.
    connect(m_entryList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) {
                highlight(index.isValid() ? m_model->filePath(index) : QString());
            });
    connect(m_buttons, &QDialogButtonBox::accepted, this, [this] {
        if (kindOf(m_highlighted) != OpenPanelEntryKind::choosable)
            return;
        // Stored before accept, because accept emits `finished` synchronously and its handlers may
        // read the chosen path.
        m_chosenPath = m_highlighted;
        accept();
    });
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    enterFolder(startFolder.isEmpty() ? QDir::homePath() : startFolder);
    updateOkButton();
}

ProjectChooserDialog::~ProjectChooserDialog() = default;

void ProjectChooserDialog::configure(const OpenPanelConfiguration& configuration) {
    m_message->setText(QString::fromStdString(configuration.message));
    setWindowTitle(QString::fromStdString(configuration.message));
    if (!configuration.prompt.empty())
        m_buttons->button(QDialogButtonBox::Ok)
            ->setText(QString::fromStdString(configuration.prompt));
    setSizeGripEnabled(configuration.showsResizeIndicator);
}

void ProjectChooserDialog::setAccessory(SelectionService& service) {
    // Deleting the old accessory also takes it out of the layout, so the rows are again message 0,
    // location 1, list 2, buttons 3, and inserting at 3 lands between list and buttons.
    delete m_accessory;
    m_accessory = new SelectionViewController(service, this);
    static_cast<QVBoxLayout*>(layout())->insertWidget(3, m_accessory);
}

void ProjectChooserDialog::setDelegate(OpenPanelDelegate* delegate) {
    m_delegate = delegate;
    updateOkButton();
}

OpenPanelEntryKind ProjectChooserDialog::kindOf(const QString& path) const {
    if (path.isEmpty() || !m_delegate)
        return OpenPanelEntryKind::unavailable;
    // Project bundles are directories too, so the directory flag alone does not make an entry
    // enterable; the delegate decides.
    return m_delegate->entryKind(path.toStdString(), QFileInfo(path).isDir());
}

void ProjectChooserDialog::activate(const QString& path) {
    switch (kindOf(path)) {
    case OpenPanelEntryKind::choosable:
        // The delegate hears of the path before the dialog finishes, even if it was not the
        // current row.
        highlight(path);
        m_chosenPath = path;
        accept();
        break;
    case OpenPanelEntryKind::enterable:
        enterFolder(path);
        break;
    case OpenPanelEntryKind::unavailable:
        break;
    }
}

void ProjectChooserDialog::highlight(const QString& path) {
    m_highlighted = path;
    if (m_delegate)
        m_delegate->panelSelectionDidChange(path.isEmpty() ? std::nullopt
                                                           : std::optional(path.toStdString()));
    updateOkButton();
}

void ProjectChooserDialog::enterFolder(const QString& folder) {
    const QString absolute = QFileInfo(folder).absoluteFilePath();
    m_entryList->setRootIndex(m_model->setRootPath(absolute));
    m_location->setText(absolute);
    // The old highlight belongs to the folder just left; with an empty path OK stays disabled
    // until an entry is highlighted.
    m_highlighted.clear();
    updateOkButton();
}

QString ProjectChooserDialog::currentFolder() const {
    return m_location->text();
}

void ProjectChooserDialog::updateOkButton() {
    m_buttons->button(QDialogButtonBox::Ok)
        ->setEnabled(kindOf(m_highlighted) == OpenPanelEntryKind::choosable);
}

} // namespace pelidor
