// The programmer's window.
#include "app/CWQ500App.h"
#include "app/InfoOptions.h"

int main(int argc, char** argv) {
    if (int status = 0; AnswerInfoOptions(argc, argv, status))
        return status;
    CWQ500App app(argc, argv);
    return app.Run();
}
