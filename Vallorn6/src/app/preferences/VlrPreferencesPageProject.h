/*	Project page of the preferences: the option to write the complete project. */
#ifndef VlrPreferencesPageProjectH
#define VlrPreferencesPageProjectH

#include <QWidget>

class QCheckBox;

/*! "Write complete project". */
class VlrPreferencesPageProject : public QWidget {
	Q_OBJECT
public:
	explicit VlrPreferencesPageProject(QWidget * parent = nullptr);
	void updateUi();
	bool storeConfig();

	QCheckBox *	checkBoxWriteAll = nullptr;
};

#endif // VlrPreferencesPageProjectH
