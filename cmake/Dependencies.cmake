# System libraries the host layer is built on. Each later service adds its
# package here and to scripts/packages.txt.
