/*	Choice of the one room construction of a Wirtana project that becomes the new project. */
#ifndef VlrWirtanaConstructionSelectionDialogH
#define VlrWirtanaConstructionSelectionDialogH

#include <QDialog>

#include "VlrWirtanaProject.h"

class QDialogButtonBox;
class QLabel;
class QTableWidget;

class VlrWirtanaConstructionSelectionDialog : public QDialog {
	Q_OBJECT
public:
	explicit VlrWirtanaConstructionSelectionDialog(QWidget * parent = nullptr);

	/*! Copies the project and lists its room constructions; the first row is selected. */
	void setProject(const VlrWirtanaProject & project);
	/*! Position of the selected room construction, -1 for none. */
	int selectedConstruction() const;

public slots:
	void onCellDoubleClicked(int row, int column);
	void onSelectionChanged();

private:
	VlrWirtanaProject	m_project;
	QLabel *			m_label;
	QTableWidget *		m_table;
	QDialogButtonBox *	m_buttonBox;
};

#endif // VlrWirtanaConstructionSelectionDialogH
