// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CCompareDlg.h"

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
QString Tr(const char* text) {
    return Translated("Compare", text);
}
} // namespace

CCompareDlg::CCompareDlg(QWidget* parent, const EepromImage& document, const QString& fileName,
                         const EepromImage& other, const std::optional<EepromImage>& radio)
    : QDialog(parent), m_document(document), m_other(other), m_radio(radio),
      m_pAgainst(new QComboBox(this)), m_pDifferences(new QListWidget(this)),
      m_pSummary(new QLabel(this)) {
    setObjectName("Compare");
    setWindowTitle(Tr("Compare With %1").arg(fileName));
    m_pAgainst->setObjectName("Against");
    m_pDifferences->setObjectName("Differences");
    m_pSummary->setObjectName("Summary");
    m_pDifferences->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_pAgainst->addItem(Tr("The document against %1").arg(fileName));
    if (m_radio)
        m_pAgainst->addItem(Tr("The document against the image read from the radio"));
    m_pAgainst->setEnabled(m_pAgainst->count() > 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName("Close");
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pAgainst, &QComboBox::currentIndexChanged, this, [this] { ShowDifferences(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pAgainst);
    layout->addWidget(m_pDifferences);
    layout->addWidget(m_pSummary);
    layout->addWidget(buttons);
    resize(640, 420);
    ShowDifferences();
}

int CCompareDlg::DoModal() {
    return ExecModal(*this);
}

void CCompareDlg::ShowDifferences() {
    const EepromImage& against = m_pAgainst->currentIndex() == 1 && m_radio ? *m_radio : m_other;
    const std::vector<ByteDifference> differences =
        CompareImages(m_document, against, kImageSize - 1);
    m_pDifferences->clear();
    if (!differences.empty())
        for (const FieldDifference& change :
             CompareImageFields(m_document, against, kImageSize - 1))
            m_pDifferences->addItem(QString::fromStdString(change.text));
    if (differences.empty())
        m_pSummary->setText(Tr("the images are the same"));
    else if (differences.size() == 1)
        m_pSummary->setText(Tr("1 byte differs"));
    else
        m_pSummary->setText(Tr("%1 bytes differ").arg(differences.size()));
}
