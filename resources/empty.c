/* Placeholder unit for resource sets that have no scripts yet. */
typedef int varnhold_empty_resource_unit;
