/*	The editor of the mapping table's data set column: a combo box offering "VOC-tight",
	"Air" and the database materials that have data for the current VOC.
*/
#ifndef VlrVOCMaterialMappingDelegateH
#define VlrVOCMaterialMappingDelegateH

#include <QItemDelegate>

namespace POM {
	class PollutantModule;
}

/*! Combo box editor of a material's VOC data set. */
class VlrVOCMaterialMappingDelegate : public QItemDelegate {
	Q_OBJECT
public:
	VlrVOCMaterialMappingDelegate(const POM::PollutantModule * pollutantModule, QObject * parent);

	QWidget * createEditor(QWidget * parent, const QStyleOptionViewItem & option, const QModelIndex & index) const override;
	void setEditorData(QWidget * editor, const QModelIndex & index) const override;
	void setModelData(QWidget * editor, QAbstractItemModel * model, const QModelIndex & index) const override;

	/*! The displayed text of a material without data set. */
	static QString vocTightText();
	/*! The displayed text of the data set "Air". */
	static QString airText();

	/*! The VOC whose materials are offered. */
	QString							m_vocName;

private:
	/*! The dialog's database (not owned). */
	const POM::PollutantModule *	m_pollutantModule;
};

#endif // VlrVOCMaterialMappingDelegateH
