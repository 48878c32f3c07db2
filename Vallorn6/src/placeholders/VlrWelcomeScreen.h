/*	Stand-in until the real VlrWelcomeScreen is built (see OWNERS.md). */
#ifndef VlrWelcomeScreenH
#define VlrWelcomeScreenH

#include "VlrPlaceholderWidget.h"

// Gives the start page's slots and signals a fixed interface that other code can connect to.
// updateWelcomePage() does nothing, and no code in this class emits the signals.
class VlrWelcomeScreen : public VlrPlaceholderWidget {
	Q_OBJECT
public:
	explicit VlrWelcomeScreen(QWidget * parent = nullptr) : VlrPlaceholderWidget(parent) {}
	void updateWelcomePage() {}
signals:
	void newProjectClicked();
	void openProjectClicked();
	void openProject(QString projectFile);
	void openExample(QString projectFile);
	void openTemplate(QString projectFile);
	void importV5ProjectClicked();
	void updateRecentList();
	void softwareUpdateRequested();
};

#endif // VlrWelcomeScreenH
