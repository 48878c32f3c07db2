/*	Climora, the climate data manager: one window. */
#include <QApplication>

#include "MainWindow.h"

int main(int argc, char * argv[]) {
	QApplication app(argc, argv);
	MainWindow window;
	window.show();
	return app.exec();
}
