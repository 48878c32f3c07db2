/*	Addresses page of the preferences: the program's web addresses, read-only, in English or German. */
#ifndef VlrPreferencesPageURLsH
#define VlrPreferencesPageURLsH

#include <QWidget>

class QRadioButton;
class QTableWidget;

/*! Table of the ten web addresses. */
class VlrPreferencesPageURLs : public QWidget {
	Q_OBJECT
public:
	explicit VlrPreferencesPageURLs(QWidget * parent = nullptr);
	/*! Fills the table for the chosen language (German falls back to English). */
	void updateUi();
	/*! Stores nothing. */
	bool storeConfig() { return true; }

	QRadioButton *	radioButtonEnglish = nullptr;
	QRadioButton *	radioButtonGerman = nullptr;
	QTableWidget *	tableWidgetURLs = nullptr;
};

#endif // VlrPreferencesPageURLsH
