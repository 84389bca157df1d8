#include "eeprom/Image.h"
#include "model/CWQ500Doc.h"

void DecodeImage(CWQ500Doc& doc) {
    (void)doc;
}
