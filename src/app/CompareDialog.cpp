// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CompareDialog.h"

#include "eeprom/ImageCompare.h"
#include "ui/ModalSeam.h"
#include "ui/Translation.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Lists how the document's image differs from a second image, which is the file's or, where one
// was given, the one last read from the radio. The dialog works on its own copies of the images,
// so the list describes the moment it was opened. ShowDifferences fills the list and the summary
// once at the end of the constructor and again whenever the choice changes.
QString Tr(const char* text) {
    return Translated("Compare", text);
}
} // namespace

CompareDialog::CompareDialog(QWidget* parent, const EepromImage& document, const QString& fileName,
                             const EepromImage& other, const std::optional<EepromImage>& radio)
    : QDialog(parent), m_document(document), m_other(other), m_radio(radio),
      m_against(new QComboBox(this)), m_differences(new QListWidget(this)),
      m_summary(new QLabel(this)) {
    setObjectName("Compare");
    setWindowTitle(Tr("Compare With %1").arg(fileName));
    m_against->setObjectName("Against");
    m_differences->setObjectName("Differences");
    m_summary->setObjectName("Summary");
    m_differences->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The order matters: ShowDifferences takes index 1 to mean the radio's image, so the file must
    // stay at index 0.
    m_against->addItem(Tr("The document against %1").arg(fileName));
    if (m_radio)
        m_against->addItem(Tr("The document against the image read from the radio"));
    m_against->setEnabled(m_against->count() > 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName("Close");
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected after the items are in, because adding the first item to an empty box changes its
    // index from -1 to 0 and would start a comparison early.
    connect(m_against, &QComboBox::currentIndexChanged, this, [this] { ShowDifferences(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_against);
    layout->addWidget(m_differences);
    layout->addWidget(m_summary);
    layout->addWidget(buttons);
    resize(640, 420);
    ShowDifferences();
}

int CompareDialog::DoModal() {
    return ExecModal(*this);
}

void CompareDialog::ShowDifferences() {
    // The test of m_radio guards the dereference; without a radio image the file's is used
    // whatever the index.
    const EepromImage& against = m_against->currentIndex() == 1 && m_radio ? *m_radio : m_other;
    const std::vector<ByteDifference> differences =
        CompareImages(m_document, against, kImageSize - 1);
    m_differences->clear();
    if (!differences.empty())
        for (const FieldDifference& change :
             CompareImageFields(m_document, against, kImageSize - 1))
            m_differences->addItem(QString::fromStdString(change.text));
    if (differences.empty())
        m_summary->setText(Tr("the images are the same"));
    else if (differences.size() == 1)
        m_summary->setText(Tr("1 byte differs"));
    else
        m_summary->setText(Tr("%1 bytes differ").arg(differences.size()));
}
