/*	Frames and items of the printed reports.

	A report (Wendle::Report) is a list of frames; a frame is a list of items laid out
	one below the other. An item knows its own rectangle for a paint device and a width,
	the space above and below it, and whether it may be split at a page break (a long
	table) or must move to the next page whole (a drawing). The report lays the items
	of all selected frames out down the pages.
*/
#ifndef Wendle_ReportFrameH
#define Wendle_ReportFrameH

#include <memory>
#include <vector>

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;
class QPaintDevice;
class QTextDocument;

namespace Wendle {

class Report;

/*! A piece of a report described for export to other formats: what it is, and its
	picture (PNG) where it has one.
*/
struct SemanticBlock {
	enum Kind {
		Text,		///< a text block (description holds the plain text)
		Table,		///< a table
		Image		///< a drawing or chart
	};
	Kind		kind = Image;
	QString		typeName;		///< class of the item that made it
	QByteArray	imageBytes;		///< PNG of the item, empty when none
	QString		description;
};

/*! One item of a frame. Copyable; the device is not owned. */
class ReportFrameItemBase {
public:
	/*! \param paintDevice Device the item is laid out for (not owned).
		\param width Width available, in the device's pixels.
		\param spaceBefore Space above the item, in the device's pixels.
		\param spaceAfter Space below the item.
		\param splittable True when the item may be split at a page break.
	*/
	ReportFrameItemBase(QPaintDevice * paintDevice, double width, double spaceBefore, double spaceAfter,
						bool splittable);
	ReportFrameItemBase(const ReportFrameItemBase &) = default;
	ReportFrameItemBase & operator=(const ReportFrameItemBase &) = default;

	/*! The item's rectangle at (0,0) as last computed by setCurrentRect(). */
	QRectF currentRect() const { return m_currentRect; }
	double spaceBefore() const { return m_spaceBefore; }
	double spaceAfter() const { return m_spaceAfter; }
	bool isSplittable() const { return m_splittable; }
	QPaintDevice * paintDevice() const { return m_paintDevice; }
	double width() const { return m_width; }
	/*! Moves the item to another device and width (the next setCurrentRect() uses them). */
	void setDevice(QPaintDevice * paintDevice, double width);

	virtual ~ReportFrameItemBase();
	/*! Text naming the item and its rectangle, for logs. */
	virtual QString posText() const;
	/*! Appends the item's semantic blocks (default: one image block with its PNG). */
	virtual void appendSemanticBlocks(QList<SemanticBlock> & blocks) const;
	/*! Draws the item with its top left corner at pos. */
	virtual void drawItem(QPainter * painter, const QPointF & pos) = 0;
	/*! Computes the current rectangle for the device and width. */
	virtual void setCurrentRect() = 0;
	/*! Offsets from the item's top where a splittable item may be cut (default: none
		given, cut anywhere).
	*/
	virtual QList<double> breakPositions() const { return QList<double>(); }
	/*! Height of the top part repeated above every continued piece (a table's header
		rows); 0: none.
	*/
	virtual double repeatedHeaderHeight() const { return 0; }
	/*! True for a heading: the item goes to the next page with the start of the item that
		follows it, rather than stay alone at the foot of a page (default: false).
	*/
	virtual bool keepsWithNext() const { return false; }

protected:
	/*! Renders the item (its current rectangle) into PNG bytes through drawItem().
		\return false when the rectangle is empty.
	*/
	bool renderItemToPng(QByteArray & png);

	QPaintDevice *	m_paintDevice;	///< not owned
	double			m_width;
	double			m_spaceBefore;
	double			m_spaceAfter;
	bool			m_splittable;
	QRectF			m_currentRect;
};

/*! An item drawn from a text document that setCurrentRect() lays out (texts, tables). */
class ReportFrameItemDocumentBase : public ReportFrameItemBase {
public:
	using ReportFrameItemBase::ReportFrameItemBase;
	/*! Draws the document (laid out first when it is not yet). */
	void drawItem(QPainter * painter, const QPointF & pos) override;

protected:
	/*! Appends a block of the kind with the document's plain text. */
	void appendDocumentBlock(QList<SemanticBlock> & blocks, SemanticBlock::Kind kind, const QString & typeName) const;

	std::shared_ptr<QTextDocument>	m_document;		///< laid out by setCurrentRect()
};

/*! Base of every report frame: owns its items. A derived frame's update() appends its
	items and then calls this update(), which lays them out.
*/
class ReportFrameBase {
public:
	/*! \param report The report (not owned). \param textDocument The report's document (not owned). */
	ReportFrameBase(Report * report, QTextDocument * textDocument);
	ReportFrameBase(const ReportFrameBase &) = delete;
	ReportFrameBase & operator=(const ReportFrameBase &) = delete;
	virtual ~ReportFrameBase();

	/*! Computes every item's rectangle for the device and width. */
	virtual void update(QPaintDevice * paintDevice, double width);
	/*! Draws all items one below the other from pos (no pages); pos moves below them. */
	virtual void print(QPainter * painter, QPointF & pos);
	/*! Number of frames inside this one (default 0). */
	virtual int numberOfSubFrames() const { return 0; }
	/*! The frames inside this one, laid out after its own items. */
	virtual std::vector<ReportFrameBase *> subFrames() const { return std::vector<ReportFrameBase *>(); }

	/*! Appends an item; the frame owns it. */
	void addItem(ReportFrameItemBase * item);
	/*! Appends items; the frame owns them. */
	void addItems(const std::vector<ReportFrameItemBase *> & items);
	/*! Drops all items. */
	void clearItems();
	/*! The items in order (own ones only). */
	const std::vector<std::unique_ptr<ReportFrameItemBase>> & items() const { return m_items; }
	/*! The items of this frame and its sub-frames, in layout order. */
	std::vector<ReportFrameItemBase *> allItems() const;

	Report * report() const { return m_report; }
	QTextDocument * textDocument() const { return m_textDocument; }

protected:
	Report *											m_report;		///< not owned
	QTextDocument *										m_textDocument;	///< not owned
	std::vector<std::unique_ptr<ReportFrameItemBase>>	m_items;
};

} // namespace Wendle

#endif // Wendle_ReportFrameH
