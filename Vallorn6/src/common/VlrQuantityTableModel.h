/*	The program's output quantities as a table: colour, type, name, unit and description. */
#ifndef VlrQuantityTableModelH
#define VlrQuantityTableModelH

#include <QAbstractTableModel>

namespace KOR {
	class QuantityManager;
}

/*! Read-only table of a quantity list; Qt::UserRole gives the sort key of a cell. */
class VlrQuantityTableModel : public QAbstractTableModel {
	Q_OBJECT
public:
	/*! Columns of the table. */
	enum Column {
		C_Color,
		C_Type,
		C_Name,
		C_Unit,
		C_Description,
		NUM_C
	};

	/*! The table of the list, which must live as long as the model. */
	VlrQuantityTableModel(const KOR::QuantityManager & quantities, QObject * parent = nullptr);

	int rowCount(const QModelIndex & parent = QModelIndex()) const override;
	int columnCount(const QModelIndex & parent = QModelIndex()) const override;
	QVariant data(const QModelIndex & index, int role = Qt::DisplayRole) const override;
	QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
	const KOR::QuantityManager &	m_quantities;
};

#endif // VlrQuantityTableModelH
