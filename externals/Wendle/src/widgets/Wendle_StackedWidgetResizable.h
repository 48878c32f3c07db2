/*	A stacked widget that takes the size of its current page. */
#ifndef Wendle_StackedWidgetResizableH
#define Wendle_StackedWidgetResizableH

#include <QStackedWidget>

namespace Wendle {

/*! Unlike QStackedWidget, which is as large as its largest page, it is as large as the page
	shown; hidden pages do not count. Pages are added, chosen and read as in QStackedWidget.
*/
class StackedWidgetResizable : public QStackedWidget {
	Q_OBJECT
public:
	explicit StackedWidgetResizable(QWidget * parent = nullptr);

	QSize sizeHint() const override;
	QSize minimumSizeHint() const override;

private slots:
	void onCurrentChanged(int index);
};

} // namespace Wendle

#endif // Wendle_StackedWidgetResizableH
