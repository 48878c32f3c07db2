/*	Climora, the climate data manager: one window. */
#include <QApplication>

#include <KOR_ProcessSetup.h>

#include "MainWindow.h"

int main(int argc, char * argv[]) {
	KOR::ignoreFileSizeLimitSignal();
	QApplication app(argc, argv);
	MainWindow window;
	window.show();
	return app.exec();
}
