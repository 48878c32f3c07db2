/*	Stand-in for the material database dialog until the material database work lands (see
	OWNERS.md): the same signal and filter operations the new-project wizard uses. Instead of
	the database browser it lists the material files of the built-in and the user database
	that the settings hold, and takes the selected one into the project.
*/
#ifndef VlrMaterialDBWidgetH
#define VlrMaterialDBWidgetH

#include <QDialog>

#include <VALLORN_MaterialReference.h>

#include "VlrNewProjectWizardSeed.h"

class QLabel;
class QListWidget;
class QPushButton;

/*! Lists the database materials; "Add to project" emits materialAddedFromDB. */
class VlrMaterialDBWidget : public QDialog {
	Q_OBJECT
public:
	explicit VlrMaterialDBWidget(QWidget * parent = nullptr);

	/*! Shows the entry's name as the filter; the list is not filtered. */
	void setFilters(const VlrNewProjectWizardSeed::MaterialEntry & entry, bool hygrothermal);
	void resetFilters();
	/*! Fills the list from the settings' two databases. */
	void updateMaterials();

	QListWidget *	listWidgetMaterials = nullptr;
	QLabel *		labelFilter = nullptr;
	QPushButton *	pushButtonAdd = nullptr;

signals:
	void materialAddedFromDB(VALLORN::MaterialReference material);

protected:
	void showEvent(QShowEvent * event) override;

private:
	void addSelected();
};

#endif // VlrMaterialDBWidgetH
