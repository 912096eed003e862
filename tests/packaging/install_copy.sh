# Installs the build tree into a prefix, as `make install PREFIX=...` does. Source this file.

# install_copy BUILD-DIR PREFIX LOG
install_copy() {
    cmake --install "$1" --prefix "$2" >"$3" 2>&1 || {
        cat "$3" >&2
        echo "FAIL: cmake --install into $2 failed" >&2
        exit 1
    }
}
