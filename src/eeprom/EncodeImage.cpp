#include "eeprom/Image.h"
#include "model/CWQ500Doc.h"

#include <cstring>

void EncodeImage(CWQ500Doc& doc) {
    std::memset(g_abImage, 0, sizeof g_abImage);
    std::memset(g_abReadImage, 0, sizeof g_abReadImage);
    if (doc.m_nMode != 1)
        doc.m_nMode = 2;
}
