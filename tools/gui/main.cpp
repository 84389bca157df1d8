// The programmer's window.
#include "app/CWQ500App.h"

int main(int argc, char** argv) {
    CWQ500App app(argc, argv);
    return app.Run();
}
