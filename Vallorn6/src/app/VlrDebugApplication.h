/*	The application object of Vallorn6: an exception thrown while an event is handled is
	logged and the program goes on.
*/
#ifndef VlrDebugApplicationH
#define VlrDebugApplicationH

#include <QApplication>

/*! QApplication whose event dispatch catches and logs exceptions. */
class VlrDebugApplication : public QApplication {
public:
	VlrDebugApplication(int & argc, char ** argv) : QApplication(argc, argv) {}

	/*! Dispatches the event; an exception is logged as error and the event counts as not handled. */
	bool notify(QObject * receiver, QEvent * event) override;
};

#endif // VlrDebugApplicationH
