/*	Bandwidth-reducing numbering of the nodes of a structured grid.

	The simulation model builds a graph from its active grid cells (nodes with
	their grid indices and face neighbours), runs Grid::generate() and reads
	back the element numbering and the largest half bandwidth, which sizes the
	band matrices of its solvers.

	The numbering is Cuthill-McKee (breadth first, neighbours queued by
	ascending neighbour count, without the reversal step) per connected domain,
	tried from every node of minimal neighbour count and against the
	rectilinear loop orders of the domain's bounding box; per domain the
	numbering with the smallest half bandwidth is kept.
*/
#ifndef KORMK_GridH
#define KORMK_GridH

#include <vector>

namespace KOR {

/*! Node graph of a grid with its bandwidth-reducing numbering. */
class Grid {
public:
	/*! Grid indices of a node: i the column, j the row, k the stack. */
	struct NodePosition {
		int i;
		int j;
		int k;
	};

	/*! One connected domain, in numbering order. */
	struct Domain {
		/*! Largest difference of the numbers of two neighbour nodes in the domain (at least 1). */
		unsigned int halfBandwidth;
		/*! The smaller of 6 and the smallest neighbour count of the domain's nodes. */
		unsigned int minNeighborCount;
		/*! First number of the domain. */
		unsigned int firstNumber;
		/*! Last number of the domain. */
		unsigned int lastNumber;
	};

	/*! Renumbers the filled graph. Afterwards m_adjacency and m_nodes are in the
		final order (the record at position p belongs to the node with number p,
		neighbour indices are final numbers), m_numbering maps the caller's node
		indices to final numbers and m_domains lists the connected domains.
		Sends progress messages (verbosity 1, "[Grid::generate]").
	*/
	void generate();

	/*! Cuthill-McKee numbering of count nodes starting at startNode.
		The nodes firstNumber ... firstNumber + count - 1 receive the numbers
		firstNumber ... firstNumber + count - 1 in numbering[node]. In a pass over
		the whole graph (firstNumber 0, count = node count) a new domain is begun
		whenever the queue runs empty ("Starting new domain after %1 nodes.\n").
		\param domains Cleared first, then one record per domain numbered.
		\param numbering Numbers indexed by node, sized to the node count by the caller.
	*/
	void CMK(unsigned int count, unsigned int startNode, unsigned int firstNumber,
			 std::vector<Domain> & domains, std::vector<unsigned int> & numbering) const;

	/*! Numbers the nodes firstNumber ... firstNumber + count - 1 in a rectilinear
		loop order over their bounding box, largest extent outermost, into
		numbering (numbers from firstNumber on, empty positions skipped).
		\return The half bandwidth of that loop order for a full box (product of
			the two smaller extents).
	*/
	unsigned int rectilinearNumbering(unsigned int count, unsigned int firstNumber,
									  std::vector<unsigned int> & numbering) const;

	/*! The largest half bandwidth of the domain list (0 without domains). */
	unsigned int maxHalfBandwidth() const;

	/*! Per node the indices of its neighbour nodes (filled by the caller). */
	std::vector<std::vector<unsigned int> >	m_adjacency;
	/*! Grid indices of each node (filled by the caller). */
	std::vector<NodePosition>				m_nodes;
	/*! After generate(): the final number of every node, in the caller's order. */
	std::vector<unsigned int>				m_numbering;
	/*! After generate(): the connected domains in numbering order. */
	std::vector<Domain>						m_domains;

private:
	/*! Moves positions and adjacency of node x to index N[x] and renames every neighbour y to N[y]. */
	void renumberGraph(const std::vector<unsigned int> & N);
};

} // namespace KOR

#endif // KORMK_GridH
