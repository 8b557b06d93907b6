/* A flat .COM program: one 64 KB segment, loaded at offset 100h after the program segment
   prefix. Code, data, BSS and the stack reserve must all fit below 64 KB. */
OUTPUT_FORMAT("elf32-i386")
OUTPUT_ARCH(i386)
ENTRY(_start)

STACK_RESERVE = DEFINED(STACK_RESERVE) ? STACK_RESERVE : 0x1000;

SECTIONS
{
  . = 0x100;
  .text : {
    KEEP(*(.startup))
    KEEP(*(.startup.386))
    *(.text .text.*)
  }
  .rodata : {
    *(.rodata .rodata.*)
  }
  .init_array : {
    PROVIDE_HIDDEN(__init_array_start = .);
    KEEP(*(SORT_BY_INIT_PRIORITY(.init_array.*) SORT_BY_INIT_PRIORITY(.ctors.*)))
    KEEP(*(.init_array .ctors))
    PROVIDE_HIDDEN(__init_array_end = .);
  }
  .data : {
    *(.data .data.*)
  }
  /* Nothing may be left to relocate at load time: a .COM program is loaded as it is. */
  .relocations_left : {
    *(.rel.* .rela.* .rel .rela .got .got.* .plt .plt.* .igot .igot.* .iplt .dynamic .dynsym .dynstr .interp)
  }
  .bss (NOLOAD) : ALIGN(4) {
    __bss_start = .;
    *(.bss .bss.* COMMON)
    . = ALIGN(4);
    __bss_end = .;
  }
  __stack_bottom = .;
  __stack_top = ALIGN(__stack_bottom + STACK_RESERVE, 4);
  __image_paragraphs = (__stack_top + 15) / 16;

  /DISCARD/ : {
    *(.eh_frame .eh_frame_hdr .comment .note .note.* .fini_array .fini_array.* .dtors .dtors.*)
  }
}

ASSERT(SIZEOF(.relocations_left) == 0,
       "a relocation, GOT or PLT section is left: a .COM program cannot be relocated when loaded")
ASSERT(__stack_top <= 0xFFFC,
       "code, data, BSS and the stack reserve pass 64 KB: the program no longer fits a .COM file")
