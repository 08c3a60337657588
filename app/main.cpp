#include "StartUp.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    return cumulet::runCumulet(application);
}
