/*	The non-modal list of the air/material boundary ranges of the open project; a click on a
	row asks for the range to be highlighted in the construction view.
*/
#ifndef VlrAirMaterialBoundaryDialogH
#define VlrAirMaterialBoundaryDialogH

#include <vector>

#include <QDialog>

#include <VALLORN_Assignment.h>

class QLabel;
class QPlainTextEdit;
class QTableWidget;
class VlrProjectHandler;

namespace VALLORN {
	class Project;
}

/*! One row: a range of a group. */
struct AirMaterialBoundaryRow {
	VALLORN::Assignment::location_t	location = VALLORN::Assignment::AL_Left;
	unsigned int					x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
	std::string						airMaterial;
	std::string						adjacentMaterial;
	std::vector<std::string>		contactConditions;
	unsigned int					group = 0;	///< 1-based
};

/*! Results of the analysis with its warnings. */
class VlrAirMaterialBoundaryDialog : public QDialog {
	Q_OBJECT
public:
	explicit VlrAirMaterialBoundaryDialog(QWidget * parent);

	/*! Runs the analysis, shows its result or its failure, and shows and raises the dialog. */
	void analyze(const VALLORN::Project & project, VlrProjectHandler & handler);

	const std::vector<AirMaterialBoundaryRow> & rows() const { return m_rows; }

signals:
	void boundarySelected(VALLORN::Assignment::location_t location, unsigned int left, unsigned int bottom,
						  unsigned int back, unsigned int right, unsigned int top, unsigned int front);
	void boundarySelectionCleared();

public slots:
	void on_tableWidget_cellClicked(int row, int column);

protected:
	void closeEvent(QCloseEvent * event) override;

private:
	QLabel *							m_labelSummary = nullptr;
	QTableWidget *						m_tableWidget = nullptr;
	QPlainTextEdit *					m_plainTextWarnings = nullptr;
	std::vector<AirMaterialBoundaryRow>	m_rows;
};

#endif // VlrAirMaterialBoundaryDialogH
