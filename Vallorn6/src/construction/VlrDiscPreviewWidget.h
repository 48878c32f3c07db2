/*	The grid preview of the discretisation dialog: the proposed grid lines of the dialog's
	working range, x and y scaled independently to fill the widget, y upwards.
*/
#ifndef VlrDiscPreviewWidgetH
#define VlrDiscPreviewWidgetH

#include <QWidget>

class VlrDiscDialog;

class VlrDiscPreviewWidget : public QWidget {
	Q_OBJECT
public:
	explicit VlrDiscPreviewWidget(QWidget * parent = nullptr);
	~VlrDiscPreviewWidget() override;

	/*! The dialog whose working grid is drawn (not owned). */
	void setDiscDialog(const VlrDiscDialog * dlg) { m_discDialog = dlg; }

protected:
	void paintEvent(QPaintEvent * event) override;

private:
	const VlrDiscDialog *	m_discDialog = nullptr;
};

#endif // VlrDiscPreviewWidgetH
