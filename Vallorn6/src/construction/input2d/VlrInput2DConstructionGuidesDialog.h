/*	The list of the guides of the two-dimensional construction input, one tab per direction:
	the current guide can be moved to a typed position (m), selected guides removed.
*/
#ifndef VlrInput2DConstructionGuidesDialogH
#define VlrInput2DConstructionGuidesDialogH

#include <vector>

#include <QDialog>

namespace Ui {
	class VlrInput2DConstructionGuidesDialog;
}

namespace Wendle {
	class ValidatingLineEdit;
}

class QListWidget;

class VlrInput2DConstructionGuidesDialog : public QDialog {
	Q_OBJECT
public:
	explicit VlrInput2DConstructionGuidesDialog(QWidget * parent = nullptr);
	~VlrInput2DConstructionGuidesDialog() override;

	/*! Shows the guides; kind 1 (horizontal) or 2 (vertical) preselects the first guide at position. */
	void setGuides(const std::vector<double> & horizontal, const std::vector<double> & vertical, int kind,
				   double position);

	/*! 1 horizontal, 2 vertical: the current tab's list has a current guide; 0 otherwise. */
	int selectedGuideKind() const;
	/*! Position of that guide, 0 without one. */
	double selectedGuidePosition() const;

	const std::vector<double> & horizontalGuides() const { return m_horizontal; }
	const std::vector<double> & verticalGuides() const { return m_vertical; }

private slots:
	void updatePositionEdit();
	void moveSelected();
	void removeSelected();

private:
	void updateLists();
	QListWidget * currentList() const;

	Ui::VlrInput2DConstructionGuidesDialog *	m_ui;
	Wendle::ValidatingLineEdit *				m_position;
	std::vector<double>							m_horizontal;
	std::vector<double>							m_vertical;
	/*! The guide to reselect after the lists are rebuilt: 0 none, 1 horizontal, 2 vertical. */
	int											m_reselectKind = 0;
	double										m_reselectPosition = 0;
};

#endif // VlrInput2DConstructionGuidesDialogH
